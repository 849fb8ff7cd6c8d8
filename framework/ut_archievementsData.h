#pragma once
// STAND-IN for the achievement records (G_archData): only the calls the game controller and the
// game-services glue make, doing nothing until the records are built.
namespace qvt {

class ut_archievementsData {
 public:
  ut_archievementsData();  // becomes G_archData
  ~ut_archievementsData();
  ut_archievementsData(const ut_archievementsData&) = delete;
  ut_archievementsData& operator=(const ut_archievementsData&) = delete;

  static void SC_makeSystemStartSafeCopy() {}
  void plenix_updateAllArchivs() {}
};

extern ut_archievementsData* G_archData;

}  // namespace qvt
