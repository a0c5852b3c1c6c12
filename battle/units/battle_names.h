#pragma once

#include <string_view>

#include "core/tags.h"

namespace fern::battle {

// The battle's fixed texts: scene object and child names, animation and event names, resource names and
// prefixes, sound clips and the texts of the floating numbers.
struct BattleNames {
    // Scene objects found by name.
    static constexpr std::string_view rosterObject = "HeroRoster";
    static constexpr std::string_view effectSpawnerObject = "EffectSpawner";
    static constexpr std::string_view enemyManagerObject = "EnemyManager";
    static constexpr std::string_view tokenEnemyManagerObject = "TokenEnemyManager";
    // Taken off the field when a wave spawns.
    static constexpr std::string_view leftoverObject = "WaveLeftover";
    // The battle HUD's coin counter, where pickups fly to.
    static constexpr std::string_view coinCounterObject = "CoinCounter";

    // Children of a unit.
    static constexpr std::string_view bodyChild = "Body";
    static constexpr std::string_view castParticlesPath = "Body/Cast";
    static constexpr std::string_view lockedMarkerChild = "LockedMarker";
    static constexpr std::string_view stunMarkerChild = "StunMarker";
    static constexpr std::string_view targetMarkerChild = "TargetMarker";

    // Animations. The death animation shares the dead tag's text, and the hurt animation is also the name of
    // the child that holds the hurt particles.
    static constexpr std::string_view idleAnimation = "Idle";
    static constexpr std::string_view hurtAnimation = "Hurt";
    static constexpr std::string_view dodgeAnimation = "Dodge";
    static constexpr std::string_view deathAnimation = core::Tags::dead;
    static constexpr std::string_view cheerAnimation = "Cheer";
    // The ordinary attack; an enemy's hit event has the same text.
    static constexpr std::string_view attackAnimation = "Attack";
    static constexpr std::string_view hitEvent = attackAnimation;
    static constexpr std::string_view lungeEvent = "Lunge";
    static constexpr std::string_view returnEvent = "Return";
    static constexpr std::string_view stepEvent = "Step";
    static constexpr std::string_view voiceEvent = "Voice";
    // Companions: the heal animation and the event at which its heal lands share the text, as do the
    // blast's animation and its own name; the coin companion's coin-sound event.
    static constexpr std::string_view healAnimation = "Heal";
    static constexpr std::string_view healEvent = healAnimation;
    static constexpr std::string_view skillAnimation = "Skill";
    static constexpr std::string_view blastAnimation = "Blast";
    static constexpr std::string_view secondIdleAnimation = "Idle2";
    static constexpr std::string_view showcaseAnimation = "Showcase";
    static constexpr std::string_view entranceAnimation = "Entrance";
    static constexpr std::string_view summonAnimation = "Summon";
    static constexpr std::string_view coinSoundEvent = "CoinSound";
    // The special-done event; the roar clip has the same text.
    static constexpr std::string_view specialDoneEvent = "Roar";

    // An enemy with this object name keeps its configured numbers on every tier.
    static constexpr std::string_view unscaledEnemyName = "TrainingDummy";

    // Resources: prefixes followed by a kind's member name, and fixed prefab names.
    static constexpr std::string_view effectPrefix = "Effects/";
    static constexpr std::string_view hitEffectPrefix = "HitEffects/";
    static constexpr std::string_view targetMarkerPrefab = "Effects/TargetMarker";
    static constexpr std::string_view lockedMarkerPrefab = "Effects/LockedMarker";
    static constexpr std::string_view chargeFullPrefab = "Effects/ChargeFull";
    static constexpr std::string_view commonItemPrefab = "Drops/CommonItem";
    static constexpr std::string_view rareItemPrefab = "Drops/RareItem";
    static constexpr std::string_view smallCoinPrefab = "Drops/SmallCoin";
    static constexpr std::string_view bigCoinPrefab = "Drops/BigCoin";
    // Followed by a hero object's name (a HeroType member name): the hero's battle prefab.
    static constexpr std::string_view heroPrefix = "Heroes/";
    // A skill icon's name: this prefix, five characters, then its skill slot.
    static constexpr std::string_view skillIconPrefix = "Skill";
    // The reward chests' Coin prize.
    static constexpr std::string_view coinPrizePrefab = "Prizes/CoinPrize";
    // Followed by a CompanionKind member name, and by a CompanionGrade member name.
    static constexpr std::string_view companionPrefix = "Companions/";
    static constexpr std::string_view companionBadgePrefix = "Badges/";

    // Sound clips.
    static constexpr std::string_view dodgeClip = "Dodge";
    static constexpr std::string_view roarClip = specialDoneEvent;
    static constexpr std::string_view freezeClip = "Freeze";
    static constexpr std::string_view thawClip = "Thaw";
    static constexpr std::string_view chargeFullClip = "ChargeFull";
    static constexpr std::string_view markerClip = "Marker";
    static constexpr std::string_view sweepClip = "Sweep";
    static constexpr std::string_view coinClip = "Coin";
    static constexpr std::string_view crystalClip = "Crystal";
    static constexpr std::string_view gemClip = "Gem";
    static constexpr std::string_view healClip = "CompanionHeal";
    static constexpr std::string_view companionHitClip = "CompanionHit";
    static constexpr std::string_view strikerVoiceClip = "StrikerVoice";
    static constexpr std::string_view strikerShowcaseClip = "StrikerShowcase";
    static constexpr std::string_view bonusClip = "Bonus";
    static constexpr std::string_view blastStepClip = "BlastStep";
    static constexpr std::string_view victoryClip = "Victory";
    static constexpr std::string_view chestPopClip = "ChestPop";
    static constexpr std::string_view chestWiggleClip = "ChestWiggle";
    static constexpr std::string_view chestOpenClip = "ChestOpen";
    static constexpr std::string_view refusalClip = "Refusal";

    // The floating numbers.
    static constexpr std::string_view missText = "Miss";
    static constexpr std::string_view plusPrefix = "+";
    static constexpr std::string_view minusPrefix = "-";

    // The party formation. Its object's name is also the slots' tag; a member is stored by its hero object's
    // name, which is also its battle prefab's name after the prefix.
    static constexpr std::string_view formationObject = "PartyFormation";
    static constexpr std::string_view formationSlotTag = formationObject;
    static constexpr std::string_view defaultMemberName = "Hero1";
    static constexpr std::string_view heroPrefabPrefix = "Heroes/";
    static constexpr std::string_view memberMarkerPath = "Stand/Marker";
    static constexpr std::string_view confirmClip = "Confirm";

    // The battle HUD.
    static constexpr std::string_view toggleGraphicChild = "Background";
    static constexpr std::string_view speedIconPrefix = "Speed";
    static constexpr std::string_view counterPrefix = "x";
    static constexpr std::string_view xpPrefix = "XP ";
    // The game's number format, on the HUD and the reward numbers.
    static constexpr std::string_view numberFormat = "#,0";

    // The item bag and the skill panel.
    static constexpr std::string_view itemPopupObject = "ItemInfoPopup";
    static constexpr std::string_view itemCountPrefix = "x";
    static constexpr std::string_view itemDragClip = "ItemDrag";
    static constexpr std::string_view bagCloseClip = "BagClose";
    static constexpr std::string_view skillLockSprite = "SkillLocked";
    static constexpr std::string_view skillPressClip = "SkillPress";
};

}  // namespace fern::battle
