#pragma once
// Who speaks a quest conversation; the enumerator's name is shown as the speaker's name.
namespace Velmora {

enum class QuestAgentNameEnum : int {
  None = 0,
  Christoper = 1,
  Harry = 2,
  Farmer = 3,
  BookOfDead = 4
};

}  // namespace Velmora
