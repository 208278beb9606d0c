#pragma once

namespace Game::Computer {

/// The computer's tabs: ingredients, furniture and recipes. The bank has no content.
enum class EComputeMenuType { None, Store, Manage, Pos, Bank };

// The sub-tabs of each.
enum class EStoreMenuType { None, Main, Sub };
enum class EManageMenuType { None, Machine, Table, Service };
enum class EPosMenuType { None, Burger, Fried, Coke };

} // namespace Game::Computer
