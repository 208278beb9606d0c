#pragma once

/// Whether a tutorial step is running. While one is, the sign leaves the clock alone and the first customers
/// follow its script.
bool IsTutorialRunning();
