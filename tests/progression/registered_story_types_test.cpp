// Every level, reward, quest, dialogue, pet and character component, the sound-playing
// components and the hit feedback can be named in scene files.
#include <gtest/gtest.h>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

// Looks up a fixed list of names in the type registry and expects an entry for each. It builds no
// world and no component, so a pass shows that the names are registered, not that the components
// behave as they should.
TEST(RegisteredStoryTypesTest, SceneFilesCanNameEveryType) {
  // The strings are the lookup keys themselves, so spellings such as LevelDore,
  // ActiveSelectedLevelObjecChild and ActiveEntityIfQuestCompeted have to stay as they are.
  // Changing one only here would ask the registry for a different name.
  for (const char* name : {"LevelManager",
                           "SetCurrentLevelIndex",
                           "ActiveSelectedLevelObjecChild",
                           "GameCompleteTrigger2D",
                           "GameCompleteTrigger3D",
                           "LevelPlayerSpawnPos",
                           "SetPlayerSpawnPosition",
                           "LevelDore",
                           "RewardManager",
                           "RewardManagerUi",
                           "AddReward",
                           "LevelManagerUi",
                           "LevelButtonUi",
                           "LoadCurrentLevelScene",
                           "LoadCurrentLevelSceneFromList",
                           "ActiveSelectedLevelObjectInList",
                           "QuestManager",
                           "QuestManagerUi",
                           "QuestAgent",
                           "CompleteCurrentQuest",
                           "ActiveEntityIfCurrentQuestIndex",
                           "ActiveEntityIfQuestCompeted",
                           "ActiveEntityIfQuestStarted",
                           "CinamaticManagerUi",
                           "CinamaticBoxTrigger2D",
                           "CinamaticBoxTrigger3D",
                           "PetManager",
                           "PetManagerUi",
                           "ActiveChildObjectByCurrentPetIndex",
                           "Pet",
                           "CharacterManager",
                           "CharacterManagerUi",
                           "ActiveChildObjectByCurrentCharacterIndex",
                           "PlaySound",
                           "PlaySoundEffect",
                           "PlaySoundEffectFromSoundManager",
                           "DamageHitEffect2D",
                           "DamageHitEffect2DAdvance",
                           "MeshHitEffect",
                           "MeshHitEffectAdvance",
                           "VFXComboOnDamage",
                           "VFXComboOnDie"}) {
    // EXPECT rather than ASSERT lets the loop go on after a null result, so one run reports each
    // missing name. The name is streamed because the failing line is the same for the whole list.
    EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Velmora
