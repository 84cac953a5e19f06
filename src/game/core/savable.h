#pragma once

#include <utility>

#include "engine/scene/type.h"

/// A value wrapped as a record of its own, for saving a bare value where a record is expected.
template <typename T>
struct SaveWrapper {
    T value{};

    SaveWrapper() = default;
    explicit SaveWrapper(T wrapped) : value(std::move(wrapped)) {}

    static void Describe(Type<SaveWrapper>& type) { type.Field("value", &SaveWrapper::value); }
};

/// Something that can write its state away.
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void Save() = 0;
};
