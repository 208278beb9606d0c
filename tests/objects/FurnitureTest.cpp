/*
 * Checks how furniture is unpacked, carried, placed, saved and docked at, and how it behaves
 * around the player and nearby boxes. The tests drive the pilot through the steps of play and then
 * compare the piece, its area and the buttons on show. A carried piece shows the verdict on its
 * spot twice, by its tint and by whether the place button can be pressed, and the refusal helper
 * requires both. Restarts check that the saved game rebuilds the same layout, and pieces are
 * looked up afresh after them.
 */
#include "core/save/InteractionLogger.h"
#include "core/store/StoreManager.h"
#include "core/ui/Events.h"
#include "core/ui/UIManager.h"
#include "core/ui/hud/ProgressUI.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/render/WorldModel.h"
#include "engine/storage/Settings.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/FurnitureBoxInteract.h"
#include "objects/furniture/EnterableInteract.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "player/Player.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Playtest;
using enum Common::Enums::FurnitureType;

namespace {

class FurnitureTest : public GameTest {
protected:
    static Furniture& Piece(FurnitureType type, int id = 0) {
        // Ids count within one type: the starter grill is 0 and one that comes out of a box is 1.
        return *StoreManager::Instance()->Store()->GetFurnitureDictionary(type)[id];
    }
    static FurnitureArea& Area(FurnitureType type, int index) {
        return *AreaManager::Instance()->GetFurnitureArea(type, index);
    }
    static Color Tint(const Furniture& piece) {
        // Reads the tint from the piece's first child, so that child must carry the model. White
        // means no tint.
        return piece.Children().front()->Get<WorldModel>()->Material().GetColor("_BaseColor");
    }
    static Vec3 Feet() { return Player::Current()->Object()->Position(); }

    void ExpectRefused(const Furniture& piece) {
        // The short wait lets the piece react to the player's new aim before its tint is read.
        pilot->Wait(0.1f);
        EXPECT_GT(Tint(piece).r, Tint(piece).g);
        EXPECT_FALSE(pilot->CanPress("PlaceButton"));
    }
};

TEST_F(FurnitureTest, ComesOutOfItsBoxRedGoesIntoAFreeAreaGreenAndStaysThere) {
    Start(StoredGame().StarterFurniture().FurnitureBox(Grill, {22.2f, 0, 19.6f}));
    auto* box = Scene::FindFirst<FurnitureBox>();
    Reach(*pilot, *box->Object());
    EXPECT_TRUE(pilot->Shows("Tap to take box."));
    pilot->Tap(*box->Object());
    Furniture& grill = Piece(Grill, 1);
    // Taking the box already registers the piece under id 1, but it stays hidden and does not
    // count as part of the restaurant.
    EXPECT_FALSE(grill.Object()->IsActive() || grill.StandsInRestaurant());
    EXPECT_FALSE(Area(Grill, 1).IsHighlighted()) << "not while it is packed";

    pilot->Press("OpenButton");
    EXPECT_TRUE(Area(Grill, 1).IsHighlighted());
    // The starter grill occupies area 0, so only area 1 is offered.
    EXPECT_FALSE(Area(Grill, 0).IsHighlighted());
    EXPECT_FALSE(pilot->CanPress("PlaceButton"));
    // One area is meant for another type and the other is already occupied; both must refuse the
    // grill.
    for (FurnitureArea* wrong : {&Area(PotatoFryer, 0), &Area(Grill, 0)}) {
        WalkTo(*pilot, wrong->Object()->Position() - Vec3(0, 0, 2), wrong->Object()->Position());
        ExpectRefused(grill);
    }
    WalkTo(*pilot, {12.1f, 0, 20}, Area(Grill, 1).Object()->Position());
    EXPECT_GT(Tint(grill).g, Tint(grill).r);
    // Looking up and away after a valid aim must withdraw the permission, not keep the last good
    // spot.
    LookAt(*pilot, Feet() + Vec3(2, 3, -1));
    ExpectRefused(grill);
    EXPECT_FALSE(grill.StandsInRestaurant());

    PlaceCarriedPiece(*pilot);
    EXPECT_EQ(Tint(grill), Color::White());
    EXPECT_TRUE(grill.StandsInRestaurant());
    // Placing the piece uses up the box, and its saved record has to go too, or a restart would
    // deliver a second grill.
    EXPECT_FALSE(box->Object()->IsActive() || Settings::HasKey("FurnitureBox_2_0"));
    const Vec3 position = grill.Object()->Position();

    Restart();
    EXPECT_LT(glm::distance(Piece(Grill, 1).Object()->Position(), position), 0.001);
    EXPECT_EQ(Scene::FindFirst<FurnitureBox>(), nullptr);
}

TEST_F(FurnitureTest, APieceGoesBackIntoItsBoxAndARestartMakesNoSecondOne) {
    Start(StoredGame().StarterFurniture().FurnitureBox(Grill, {20, 0, 19.6f}));
    auto* box = Scene::FindFirst<FurnitureBox>();
    TakeBox(*pilot, *box);
    OpenBox(*pilot);
    Furniture* grill = CarriedPiece();
    pilot->Press("CloseButton");
    // Closing the box packs the piece again, which also ends the highlight of its area.
    EXPECT_FALSE(grill->Object()->IsActive() || Area(Grill, 1).IsHighlighted());

    OpenBox(*pilot);
    AimBoxAt(*pilot, *Scene::Find("Fixtures/Staff Trash Can")->Get<Furniture>(), [] { return true; });
    pilot->Wait(0.2f);
    // Aimed at the trash can, the throw button must leave a box with a piece inside in the
    // player's hands.
    pilot->Press("ThrowButton");
    EXPECT_TRUE(box->IsHeld()) << "a full box is not recycled";

    DropBox(*pilot);
    EXPECT_FALSE(grill->Object()->IsActive());
    TakeBox(*pilot, *box);
    // The same object comes back out, not a new one made on opening.
    EXPECT_EQ(CarriedPiece(), grill);

    Restart();
    // After loading, only the starter grill is registered. A count of 2 would mean the packed
    // grill had also been restored as a standing piece.
    EXPECT_EQ(StoreManager::Instance()->Store()->GetFurnitureDictionary(Grill).Count(), 1);
    UnpackFurniture(*pilot, *Scene::FindFirst<FurnitureBox>());
    EXPECT_NE(Area(Grill, 1).CurrentFurniture(), nullptr);
}

TEST_F(FurnitureTest, OnlyAWholeLongPressLiftsAPieceAndItKeepsItsNewArea) {
    Start(StoredGame().StarterFurniture());
    Furniture& fridge = Piece(Fridge);
    const auto placings = [] {
        return InteractionLogger::GetInteractionCount(InteractionCategory::Furniture, InteractionAction::Place, Fridge);
    };
    // The starter fridge already counts as one placing, so the move below must bring the count to
    // 2.
    EXPECT_EQ(placings(), 1);

    Reach(*pilot, *fridge.Object());
    // 1.5 s is too short to lift the piece. Letting go must also hide the progress display and not
    // leave it half filled.
    pilot->Press("InteractButton", 1.5f);
    pilot->Wait(1);
    EXPECT_FALSE(fridge.IsMoving());
    EXPECT_FALSE(UIManager::InGameUI()->MovingProgressUI()->Object()->IsActive());

    PickUpPiece(*pilot, fridge);
    // The fridge's own area is offered again while it is carried, and the piece still counts as
    // standing in the restaurant.
    EXPECT_TRUE(Area(Fridge, 0).IsHighlighted() && Area(Fridge, 1).IsHighlighted() && fridge.StandsInRestaurant());
    WalkTo(*pilot, {15, 0, 19.6f}, Vec3(17, 0, 19.6f));
    pilot->Press("RotateButton");
    pilot->Wait(0.2f);
    EXPECT_NEAR(fridge.Object()->EulerAngles().y, 90, 0.1);

    PlaceCarriedPiece(*pilot, &Area(Fridge, 1));
    pilot->Wait(0.2f);
    EXPECT_TRUE(fridge.IsEnabled()) << "it takes the focus again without the player looking away";
    EXPECT_EQ(placings(), 2);

    Restart();
    // The area must hold the piece after loading, and the old area must be empty, so the move was
    // saved as a move and not as a copy.
    EXPECT_EQ(Area(Fridge, 1).CurrentFurniture(), &Piece(Fridge));
    EXPECT_EQ(Area(Fridge, 0).CurrentFurniture(), nullptr);
}

TEST_F(FurnitureTest, WithFreePlacementAPieceStandsWhereverItOverlapsNothing) {
    Start(StoredGame());
    std::string managers = Resources::Bytes("templates/scene/managers.json");
    // The switch is inserted just before the "_player" key, with its own trailing comma, so the
    // JSON stays valid. If that key were gone, insert would throw std::out_of_range.
    managers.insert(managers.find("\"_player\""), "\"_freeFurnitureMove\": true, ");
    WriteResource("templates/scene/managers.json", managers);
    // A second start is needed for the changed managers file to be read.
    Start(StoredGame().StarterFurniture());

    Furniture& fridge = Piece(Fridge);
    PickUpPiece(*pilot, fridge);
    EXPECT_FALSE(Area(Fridge, 1).IsHighlighted());
    // Two spots where the fridge would overlap something, both aimed at from the same place.
    for (Vec3 taken : {Vec3(15.7f, 0, 21.7f), Vec3(16.5f, 0, 17.8f)}) {
        WalkTo(*pilot, {16, 0, 19.7f}, taken);
        ExpectRefused(fridge);
    }
    LookAt(*pilot, {18, 0, 19.7f});
    pilot->Wait(0.1f);
    pilot->Press("PlaceButton");
    EXPECT_THAT(fridge.Object()->Position(), IsNear(Vec3(18, 0, 19.7f), 0.1f));
    // A parent id of -1 records that the piece stands in no area. The restart then checks that
    // such a piece is still restored.
    EXPECT_THAT(Settings::GetString("Furniture_5_0"), testing::HasSubstr("\"ParentId\":-1"));

    Restart();
    EXPECT_TRUE(Piece(Fridge).Object()->IsActive());
}

TEST_F(FurnitureTest, ASnappedPieceLosesItsPlaceButtonWhenBothRaysMiss) {
    Start(StoredGame().StarterFurniture());
    Furniture& grill = Piece(Grill);
    PickUpPiece(*pilot, grill);
    WalkTo(*pilot, {12.1f, 0, 20}, Area(Grill, 1).Object()->Position());
    ASSERT_TRUE(pilot->CanPress("PlaceButton"));

    // Moving the anchor up by 20 and pitching the head by -70 degrees makes both rays miss, while
    // the player himself stays where the grill had snapped in.
    Player::Current()->PlaceableAnchor()->SetLocalPosition({0, 20, 0});
    Player::Current()->FpsBodyAnchor()->SetLocalEulerAngles({-70, 0, 0});
    ExpectRefused(grill);
}

TEST_F(FurnitureTest, ALoopFadesToHalfVolumeOnceAndAOneShotReplacesIt) {
    Start(StoredGame().StarterFurniture());
    Furniture& counter = Piece(Counter);
    const SoundEmitter& source = *counter.Get<SoundEmitter>();
    counter.PlayAudioClip(0, true);
    pilot->Wait(0.6f);
    // By now the fade has had 0.6 s. Neither the repeated loop call nor the call for clip 2 may
    // stop the loop or lower it again: a second halving would read 0.25.
    counter.PlayAudioClip(0, true);
    counter.PlayAudioClip(2, false);
    pilot->Wait(0.5f);
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_TRUE(source.IsPlaying());

    counter.PlayAudioClip(1, false);
    // The one-shot starts at full volume at once, without taking over the faded level, and it must
    // have ended by itself 3 s later.
    EXPECT_EQ(source.Volume(), 1);
    pilot->Wait(3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(FurnitureTest, APieceThatComesDownOnThePlayerLetsHimOut) {
    Start(StoredGame().AllFurniture());
    for (FurnitureType type : {Fridge, CookingStand, Counter, DrinkDispenser, TableForFour, TrashCan}) {
        // Puts the player at the area's origin and then slightly in front of it, since the way out
        // can differ with his depth inside the piece.
        for (float depth : {0.0f, 0.1f}) {
            Furniture& piece = Piece(type);
            // Taken before the piece is lifted, so the test knows where it stood.
            const SceneObject& area = *piece.FurnitureArea()->Object();
            PickUpPiece(*pilot, piece);
            Player::Current()->Object()->SetPosition(area.Position() + area.Forward() * depth);
            // He looks almost straight down at his own feet, so the piece comes down on him. If
            // that aim is refused, a look to the side is tried.
            LookAt(*pilot, Feet() - area.Forward() * 0.1f);
            if (!pilot->CanPress("PlaceButton")) LookAt(*pilot, Feet() + area.Right() * 0.1f);
            if (pilot->CanPress("PlaceButton")) pilot->Press("PlaceButton");
            // Empties the hands even when neither aim offered the place button, so each pass ends
            // in the same state.
            FreeHands(*pilot);
            pilot->Wait(1);
            // Walking throws if the player cannot get there, which is how a trapped player shows
            // up.
            EXPECT_NO_THROW(WalkTo(*pilot, {17, 0, 19.7f})) << EnumName(type);
        }
    }
}

TEST_F(FurnitureTest, NoBoxEndsUpInsideAStationThatIsDockedAtOrPutDown) {
    Start(StoredGame()
              .StarterFurniture()
              .IngredientBox(IngredientType::Bread, 4, {13.6f, 1.7f, 21.9f})
              .IngredientBox(IngredientType::Onion, 4, {10.4f, 0, 20.5f}));
    // Collected before anything moves: one box lies up at 1.7, the other on the floor.
    const auto boxes = Scene::FindAll<Box>();
    pilot->Wait(1);
    Dock(*pilot, Piece(Grill));
    pilot->Wait(1);
    PickUpPiece(*pilot, Piece(Fridge));
    PlaceCarriedPiece(*pilot, &Area(Fridge, 1));
    pilot->Wait(1);
    // A box stuck inside a station could not be reached, and taking it would throw.
    for (Box* box : boxes) EXPECT_NO_THROW(TakeBox(*pilot, *box));
}

TEST_F(FurnitureTest, DockingEndsAtTheSamePoseAtAnyFrameRateAndLeavingStepsBack) {
    // At 7 frames per second one step lasts about 0.14 s, long enough to expose a glide that
    // overshoots or stops short. The rate is set before the game starts.
    for (int rate : {60, 7}) {
        framesPerSecond = rate;
        Start(StoredGame().StarterFurniture());
        Furniture& stand = Piece(CookingStand);
        const SceneObject& head = *Player::Current()->FpsBodyAnchor();
        // Remembered before docking, because leaving has to bring the eyes back to this height.
        const float eyeHeight = head.LocalPosition().y;
        Dock(*pilot, stand);
        // Copies, because leaving moves both the player and his head.
        const Vec3 docked = Feet(), facing = head.Forward();
        const float pitch = head.EulerAngles().x;
        EXPECT_LT(glm::distance(docked, stand.Get<EnterableInteract>()->EnterPoint()), 1e-4);
        EXPECT_FALSE(stand.IsEnabled() || pilot->CanPress("MoveJoyStick"));

        Undock(*pilot);
        // The dot product measures how far he moved against his facing: facing +z, going from z 20
        // to 19.7 gives 0.3. A sideways step would give 0.
        EXPECT_GT(glm::dot(docked - Feet(), Normalized(Flat(facing))), 0.2);
        EXPECT_NEAR(head.EulerAngles().x, pitch - 10, 0.01);
        EXPECT_NEAR(head.LocalPosition().y, eyeHeight, 1e-4);
        EXPECT_FALSE(pilot->CanPress("LeaveButton"));
    }
}

TEST_F(FurnitureTest, NoDockingStartsWhileAnotherIsUnderWayOrABoxIsHeld) {
    Start(StoredGame().StarterFurniture().IngredientBox(IngredientType::Bread, 4, {17, 0, 19.6f}));
    Furniture& stand = Piece(CookingStand);
    Reach(*pilot, *stand.Object());
    pilot->Tap(*stand.Object());
    ASSERT_EQ(Player::Current()->CurrentEnteredFurniture(), nullptr) << "the glide is still on";
    // Pressed while the glide to the stand is under way. It must neither divert the glide nor open
    // a window, so there is nothing to close afterwards.
    pilot->Press("ComputerButton");
    pilot->Wait(1);
    EXPECT_EQ(Player::Current()->CurrentEnteredFurniture(), &stand);
    EXPECT_FALSE(CloseWindows(*pilot));

    TakeBox(*pilot, *Scene::FindFirst<Box>());
    OpenBox(*pilot);
    // Aiming goes on until the stand has the focus, so the tap below fails because of the box and
    // not because it missed.
    AimBoxAt(*pilot, stand, [&] { return stand.IsEnabled(); });
    EXPECT_FALSE(UIManager::InGameUI()->InteractButtonEvents()->Object()->IsActive());
    pilot->Tap(*stand.Object());
    pilot->Wait(0.5f);
    EXPECT_TRUE(pilot->Shows("Please put the item down first!!"));
    EXPECT_EQ(EnterableInteract::Current(), nullptr);
}

} // namespace
