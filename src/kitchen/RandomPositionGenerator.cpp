/*
 * Adds a random offset to the object's position, up to half a range to either side: a range of 4
 * gives -2 to 2.
 */
#include "kitchen/RandomPositionGenerator.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

void RandomPositionGenerator::Describe(Fields& fields) {
    fields("_rangeX", _rangeX);
    fields("_rangeZ", _rangeZ);
}

Vec3 RandomPositionGenerator::GetRandomPosition() const {
    const float x = Engine::Random::Range(-_rangeX / 2, _rangeX / 2);
    const float z = Engine::Random::Range(-_rangeZ / 2, _rangeZ / 2);
    return Object()->Position() + Vec3(x, 0, z);
}
