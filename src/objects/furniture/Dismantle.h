#pragma once

class Furniture;

/// Destroys a piece, after giving its foods and ingredients back to their pools and letting go of its boxes and
/// customers. It is not pooled: a station remembers too much (counts, timers, lids) to serve as the next new one.
void Dismantle(Furniture& piece);
