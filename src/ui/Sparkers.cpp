/*
 * Passes one emission rate to all the spark systems, skipping empty references.
 */
#include "ui/Sparkers.h"

void Sparkers::SetSparkerRate(float rate) {
    for (auto& system : sparkers)
        if (system) system->emissionRate = rate;
}
