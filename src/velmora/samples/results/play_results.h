#pragma once
// Sample glue: what the player did in each level, kept in the player record's section "Results"
// so the end window can show bests and a new play can start from what the last one reached.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class LevelResult {
  VELMORA_RECORD(LevelResult)
  static void Describe(TypeBuilder<LevelResult>& t);

 public:
  std::string _Level;
  int _Plays = 0;  // finished plays, won or lost
  int _Wins = 0;
  bool _LastWon = false;
  int _LastScore = 0;
  float _LastTime = 0;  // seconds of play
  int _LastStars = 0;
  int _BestScore = 0;
  float _BestTime = 0;  // the quickest win; 0 before the first
  int _BestStars = 0;

  // Counts a finished play in.
  void Add(bool won, int score, float seconds, int stars);
};

class PlayResults {
  VELMORA_RECORD(PlayResults)
  static void Describe(TypeBuilder<PlayResults>& t);

 public:
  static constexpr const char* kSectionName = "Results";

  std::vector<LevelResult> _Levels;

  // The entry of `level`, made when there is none.
  LevelResult& For(const std::string& level);
  // The entry of `level`, or null.
  const LevelResult* Find(const std::string& level) const;
};

}  // namespace Velmora
