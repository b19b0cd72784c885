#include "velmora/samples/results/play_results.h"

#include <algorithm>

namespace Velmora {

void LevelResult::Describe(TypeBuilder<LevelResult>& t) {
  t.Field("_Level", &LevelResult::_Level)
      .Field("_Plays", &LevelResult::_Plays)
      .Field("_Wins", &LevelResult::_Wins)
      .Field("_LastWon", &LevelResult::_LastWon)
      .Field("_LastScore", &LevelResult::_LastScore)
      .Field("_LastTime", &LevelResult::_LastTime)
      .Field("_LastStars", &LevelResult::_LastStars)
      .Field("_BestScore", &LevelResult::_BestScore)
      .Field("_BestTime", &LevelResult::_BestTime)
      .Field("_BestStars", &LevelResult::_BestStars);
}

void PlayResults::Describe(TypeBuilder<PlayResults>& t) {
  t.Field("_Levels", &PlayResults::_Levels);
}

void LevelResult::Add(bool won, int score, float seconds, int stars) {
  ++_Plays;
  _LastWon = won;
  _LastScore = score;
  _LastTime = seconds;
  _LastStars = stars;
  // A lost play still sets a best score: the arena's score counts however the run ends.
  _BestScore = std::max(_BestScore, score);
  if (!won) return;
  ++_Wins;
  if (_BestTime <= 0 || seconds < _BestTime) _BestTime = seconds;
  _BestStars = std::max(_BestStars, stars);
}

LevelResult& PlayResults::For(const std::string& level) {
  for (LevelResult& entry : _Levels) {
    if (entry._Level == level) return entry;
  }
  LevelResult& entry = _Levels.emplace_back();
  entry._Level = level;
  return entry;
}

const LevelResult* PlayResults::Find(const std::string& level) const {
  for (const LevelResult& entry : _Levels) {
    if (entry._Level == level) return &entry;
  }
  return nullptr;
}

}  // namespace Velmora
