#pragma once

#include "core/Types.h"

/// The points on the street where customers appear and disappear.
class EntryExitZone : public Component {
public:
    struct EntryExitData {
        Vec3 Position;
        /// -1 when there is no entry.
        int Index = -1;
    };

    void Describe(Fields& fields) override;
    void Init();

    EntryExitData GetEntryPosition(int spawnNumber) const;
    /// Near any point but the one he came from.
    Vec3 GetExitPosition(int entryIndex) const;

private:
    Vec3 Near(int index) const;

    std::vector<Ref<SceneObject>> _entryExitPoints;
    std::vector<int> _entryPoints, _exitPoints;
    Ref<SceneObject> _tutorialSpawnPoint;
    int TUTORIAL_POINT_START_SPAWN_COUNT_LIMIT = 2;
    bool _isInit = false;
};
