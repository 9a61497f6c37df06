// Marks a configuration field as read-only where it is edited; it changes nothing while the game runs.
#pragma once

struct ReadOnlyAttribute {
    explicit constexpr ReadOnlyAttribute(bool modifiable) : modifiable(modifiable) {}
    bool modifiable;
};
