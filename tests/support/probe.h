/*
 * Turns the engine's lifecycle calls and the two operations into lines of text in one list, so a
 * test can check their order, even across several probes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"

/// A component for tests that writes each step it gets into one shared journal.
class Probe : public Component {
public:
    std::string label;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> objects;
    int count = 0;
    float speed = 0;
    EventList<> onPoke;
    EventList<int> onCount;

    // Hands out the list itself, not a copy, so a test can both read and clear it.
    static std::vector<std::string>& Journal();
    static void Describe(Type<Probe>& type);
    static void Register(TypeRegistry& registry);

    // With the label "a", this adds "a.Poke", and Add(3) adds "a.Add 3".
    void Poke() { Journal().push_back(label + ".Poke"); }
    void Add(int amount) { Journal().push_back(label + ".Add " + std::to_string(amount)); }

    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnFirstFrame() override { Note("OnFirstFrame"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnQuit() override { Note("OnQuit"); }

private:
    // The label is read at each step, so a step that comes before it is set is written as
    // ".OnCreate".
    void Note(const std::string& step) { Journal().push_back(label + "." + step); }
};
