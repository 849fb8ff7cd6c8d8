#pragma once
// Builds a level's rail network from its level file ("scn/" + name + ".scn"): one rail per rail
// record (two for a rail that joins two switches), one switch per switch record and a pair of
// linked portals per two portal records; joins the rails to each other, to the switch sides and
// to the portals, and turns rails so that every switch sees them the way its kind expects. The
// objects register with the rail registry themselves; the loader's lists serve to show and to
// release them.
#include <string>
#include <vector>

#include "framework/ut_file.h"
#include "levels/ut_levelFile.h"
#include "rails/go_railSwitch.h"

namespace qvt {

class gu_railSpline;
class go_railPortal;

class ut_levelLoad {
 public:
  // Loads at once; a file that cannot be read leaves an empty network (the reader logs why).
  ut_levelLoad(const char* name, go_railSwitch::e_mode mode, ut_file::e_PATH path = ut_file::e_PATH_asset);
  // An empty loader; build() makes a network from records in memory.
  ut_levelLoad() = default;
  // Frees the lists only: clearAll must have released the objects.
  ~ut_levelLoad() = default;
  ut_levelLoad(const ut_levelLoad&) = delete;
  ut_levelLoad& operator=(const ut_levelLoad&) = delete;

  bool loadLevel(const char* name, go_railSwitch::e_mode mode, ut_file::e_PATH path = ut_file::e_PATH_asset);
  // The network of the records. Broken objects (a switch side or portal no rail leads into, a
  // switch of a kind not available) are left out with a log line; the rest is built.
  void build(const ut_levelFile& file, go_railSwitch::e_mode mode);
  void enableRSwitchesPaint();
  // Queues the switches and portals for deletion at the end of the frame and deletes the rails.
  void clearAll();

  // One list per switch kind, indexed by record tag - ed_fileId_n4 (n4, n3, n6a, n6b, n2).
  static constexpr int SWITCH_KINDS = 5;

  std::string levelName;
  // The digest of the level file's bytes (empty for records built from memory).
  std::string fileDigest;
  std::vector<gu_railSpline*> rails;
  std::vector<go_railSwitch*> switches[SWITCH_KINDS];
  std::vector<go_railPortal*> portals;
  // The rails balls are generated on: those flagged as spawners, or every rail when none is.
  std::vector<gu_railSpline*> spawnRails;
  // The background layer's placement from the file (displacement (0, 0), zoom (1, 1) by default).
  vecf2 backLayerDisp{0, 0};
  vecf2 backLayerZoom{1, 1};

  // A rail end as the loader joins it.
  struct railEnd {
    int32_t uid = 0;
    int32_t joinedToUid = 0;
    int32_t joinedToType = 0;
    int32_t joinedToCpNumber = 0;
  };
  // A switch of the record's kind at angle 0 with its adjacent rails in side order (null for a tag
  // that is no switch kind).
  static go_railSwitch* SC_newSwitch(int tag, const vecf2& pos, ut_railSpline* const* adjacent,
                                     go_railSwitch::e_mode mode);

  struct rail_toCreate {
    gu_railSpline* rail = nullptr;
    bool isBallSpawner = false;
    bool reversed = false;
    bool endsSwapped = false;
    railEnd begin, end;
    void switchDirection_firstStep();
    void switchDirection_finishSwitching();
  };
  struct rSwitch_toCreate {
    int32_t tag = 0;
    int32_t uid = 0;
    vecf2 pos;
    float sin = 0, cos = 1;
    int32_t sideUid[go_railSwitch::MAX_ADJACENT] = {};
    ut_railSpline* adjacent[go_railSwitch::MAX_ADJACENT] = {};
  };
  struct rPortal_toCreate {
    const ut_levelFile::portalRecord* record = nullptr;
    ut_railSpline* rail = nullptr;
    bool atBegin = false;
  };

 private:
  void createRails(const ut_levelFile& file, std::vector<rail_toCreate>& out);
  void joinRailsToSwitches(std::vector<rail_toCreate>& rs, std::vector<rSwitch_toCreate>& ss);
  static void joinRailsToRails(std::vector<rail_toCreate>& rs);
  void createPortals(const ut_levelFile& file, const std::vector<rail_toCreate>& rs, go_railSwitch::e_mode mode);
  void createSwitches(const std::vector<rSwitch_toCreate>& ss, go_railSwitch::e_mode mode);
  void chooseSpawnRails(const std::vector<rail_toCreate>& rs);
};

}  // namespace qvt
