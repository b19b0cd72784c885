/*
 * Registers the opened game with the world before loading its first scene; the member order
 * matters, since world_ must already exist when Register receives it.
 */
#include "support/game_play.h"

#include <gtest/gtest.h>

#include "velmora/host/input/input.h"

namespace Velmora::Testing {

GamePlay::GamePlay(const std::string& path, const std::string& recording)
    : game_(GameFolder::Open(path)), files_(game_.Register(world_)) {
  EXPECT_TRUE(world_.LoadSceneNow(game_.FirstScene()));
  EXPECT_EQ(files_->LastError(), "");
  if (!recording.empty()) world_.GetService<Input>().Replay(InputRecording::Load(recording));
}

}  // namespace Velmora::Testing
