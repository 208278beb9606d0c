/*
 * Declares effect, music and ambience ids as separate enum types, so that the id's type alone
 * selects the AudioStorage::Get overload and its table.
 */
#pragma once

#include "engine/base/Enum.h"

ENGINE_ENUM(SoundId, Stack, Stack_Done, Deployment, Call_Customer_Ring, Wrong, Reset, Box_pickup, Trash, Trash_Open,
            DayEnd, Calculator_Button, Card_Confirm_Button, Cash_Payment, Card_Payment, Paper, Coin, Fridge_Open,
            Cook_Done, Store_Open, Door, Fried_Packaging, Fryer_Cooking, Grill_Cooking, Dispensing, PC_Click, PC_Beep,
            Menu_Click);
ENGINE_ENUM(BGMId, BGM1);
ENGINE_ENUM(AmbientBGMId, AmbienceBGM);
