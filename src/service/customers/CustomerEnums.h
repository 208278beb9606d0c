#pragma once

#include "engine/base/Enum.h"

/// What arriving at the end of a walk means.
ENGINE_ENUM(EDestinationType, Home, CounterOrder, CounterQueue, Table, Trash, FoodPickUpDesk, FoodWaitZone,
            FoodWaitTable);

ENGINE_ENUM(ECustomerStateType, Idle, Move, WaitInQueue, WaitForFood, Ordering, Order, Leave, ForceLeave, PickUp, Eat,
            Dispose, Sit);
