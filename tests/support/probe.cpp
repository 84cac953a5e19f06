/*
 * Gives the type system the probe's fields and operations by name, and holds the journal that they
 * write to.
 */
#include "support/probe.h"

// Created at the first call and kept until the process ends, so entries pile up across tests until
// a caller clears them.
std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Describe(Type<Probe>& type) {
    type.Field("label", &Probe::label)
        .Field("other", &Probe::other)
        .Field("objects", &Probe::objects)
        .Field("count", &Probe::count, {.min = 0, .max = 10})
        .Field("speed", &Probe::speed)
        .Field("onPoke", &Probe::onPoke)
        .Field("onCount", &Probe::onCount)
        .Operation("Poke", &Probe::Poke)
        .Operation("Add", &Probe::Add);
}

void Probe::Register(TypeRegistry& registry) { registry.Component<Probe>("Probe"); }
