#pragma once
// The player's progress on the 45 achievements (G_archData, one for the whole run, made by the
// game controller), kept in "user/arch.dat" (scrambled, with a checksum) and two safety copies:
// "user/arch_ii.dat", the last file known to be valid, and "user/arch_iii.dat", the file as it was
// when the program started. Play reports its events here; an achievement that reaches its target
// becomes ready to claim, and the achievements scene claims it. Every change is mirrored to the
// game services while the player is signed in.
#include <cstdint>

#include "framework/ut_archivData.h"

namespace qvt {

class ut_archievementsData {
 public:
  static constexpr const char* FILE_NAME = "user/arch.dat";
  static constexpr const char* TMP_NAME = "user/arch_ii.dat";
  static constexpr const char* START_NAME = "user/arch_iii.dat";
  static constexpr int DATA_VERSION = 1000;
  static constexpr int FILE_SIZE = 978;

  // Fills every record from the catalogue, becomes G_archData and reads the stored progress.
  ut_archievementsData();
  ~ut_archievementsData();
  ut_archievementsData(const ut_archievementsData&) = delete;
  ut_archievementsData& operator=(const ut_archievementsData&) = delete;

  // Once at program start, before the instance: keeps the valid file as it was then.
  static void SC_makeSystemStartSafeCopy();
  // The file exists, has this layout and its checksum matches.
  static bool SC_checkDataFile(const char* name);
  // The checksum of the records a file holds (0 when it cannot be read).
  static int32_t SC_computeFileChecksum(const char* name);
  // The file's progress into the records; false when it is not of this layout.
  bool do_readFromFile(const char* name);
  // The valid file, else the newest valid copy put in its place; false leaves the catalogue values.
  bool try_readFromFile();
  // Writes the records, keeping the last good file as the copy before and the new one after.
  bool saveToFile();

  // Ids 0 to 44.
  ut_archivData* getArchivData(int ea) { return &records[ea]; }
  int getNumOpened() const;
  int getNumReadyToOpen() const;

  // Progress: counts towards a target (never past it), a new longest run of good hits in a row,
  // a level's map display number played to two or three stars.
  void multiStepArchievement(int ea, int n);
  void stepArchievement(int ea) { multiStepArchievement(ea, 1); }
  void setGoodInARowCharms(int n);
  void setLevel2Stars(int displayNumber);
  void setLevel3Stars(int displayNumber);
  // The player claimed it: the state is final and saved.
  void openArchievemnt(int ea);

  // The services' copy of one achievement, and of every one with a target (on sign-in).
  void plenix_stepAtchievement(int ea);
  void plenix_updateAllArchivs();

 private:
  static bool tryRestoreFromTmp();
  static void fillFromCatalogue(ut_archivData* records);
  static bool readRecords(const char* name, ut_archivData* records, int32_t* storedChecksum);
  static int32_t foldChecksums(const ut_archivData* records);
  int setLevel23Stars_ii(int ea, int displayNumber);
  void setLevel23Stars_iii(int ea);
  void setReadyToOpen(int ea);

  ut_archivData records[ut_archivCatalog::NUM];
};

extern ut_archievementsData* G_archData;

}  // namespace qvt
