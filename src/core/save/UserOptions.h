#pragma once

/// The three switches of the settings window. Each is on until the player turns it off.
class UserOptions {
public:
    static bool EnableBGM();
    /// Also starts or fades the music, and fades the crowd.
    static void SetEnableBGM(bool enable);

    static bool EnableSFX();
    static void SetEnableSFX(bool enable);

    static bool EnableHaptic();
    static void SetEnableHaptic(bool enable);
};
