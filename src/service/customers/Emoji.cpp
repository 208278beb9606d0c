/*
 * Plays the happy or the angry particles on request; both are published as named operations, and
 * an emitter that is not set is skipped.
 */
#include "service/customers/Emoji.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleEmitter.h"

void Emoji::Describe(Fields& fields) {
    fields("_happy", _happy);
    fields("_angry", _angry);
    fields.Operation("Success", this, &Emoji::Success);
    fields.Operation("Fail", this, &Emoji::Fail);
}

void Emoji::Success() {
    if (_happy) _happy->Play();
}

void Emoji::Fail() {
    if (_angry) _angry->Play();
}
