#pragma once
// The records of a level file ("scn/" + name + ".scn"): rails, switches and portals with their
// control points and joins, and the background layer's placement. The reader checks every
// record and refuses a broken file; the writer puts the same records back byte for byte. The
// level loader turns the records into rails, switches and portals; the editor edits and saves
// them.
//
// Layout (little-endian, no padding): a data version (1000 to 1003; a first int below 1000 means
// an old file without header, read as version 0 from its first byte), then records of an int tag
// and a body, up to the tag 999 or the end of the file; from version 1003 two points follow, the
// background layer's displacement and zoom.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/ut_file.h"
#include "framework/ut_types.h"

namespace qvt {

// Record tags of level files, also the kinds of the editor's objects.
enum ed_objectType_fileId : int32_t {
  ed_fileId_none = 0,
  ed_fileId_spline = 1,
  ed_fileId_n4 = 2,
  ed_fileId_n3 = 3,
  ed_fileId_n6a = 4,
  ed_fileId_n6b = 5,
  ed_fileId_n2 = 6,
  ed_fileId_portal = 7,
  ed_fileId_end = 999,
};

class ut_levelFile {
 public:
  // Version 0 is an old file without header.
  static constexpr int VERSION_NO_HEADER = 0;
  static constexpr int VERSION_FIRST = 1000;
  static constexpr int VERSION_SPAWNER = 1001;    // rails carry the ball-spawner flag
  static constexpr int VERSION_GROUPS = 1002;     // rails carry their group id
  static constexpr int VERSION_BACKLAYER = 1003;  // the background layer's placement follows
  static constexpr int VERSION_CURRENT = VERSION_BACKLAYER;
  // Rails are always drawn with this many steps, whatever a file says.
  static constexpr int SPLINE_DRAWSTEPS = 20;
  // Split rails of the loader take fresh ids from here on (or above the largest id read).
  static constexpr int FIRST_FRESH_UID = 9999;
  // Ids above this are refused, so that fresh ids counted on from the largest one cannot overflow.
  static constexpr int MAX_UID = 0x3fffffff;
  static constexpr int SPLINE_POINTS = 4;
  static constexpr int MAX_SWITCH_POINTS = 7;
  // Bounds of a sane level, far beyond what any level needs (the play area is 1020 x 680 units,
  // the bundled levels reach 1033 units and hold at most 25 rails, 12 switches and 4 portals):
  // a point, a background placement or a group id outside them, or a file with more records,
  // would only make the background generation ask for absurd amounts of memory and time.
  static constexpr float MAX_COORD = 5000;
  static constexpr float MAX_ORIENT = 2;  // |sin| and |cos| of switches and portals
  static constexpr float MIN_ZOOM = 1.0f / 64, MAX_ZOOM = 64;
  static constexpr int MAX_GROUP_ID = 100000;
  static constexpr int MAX_RAILS = 500;
  static constexpr int MAX_SWITCHES = 200;
  static constexpr int MAX_PORTALS = 100;

  struct controlPoint {
    int32_t uid = 0;       // unique within the file
    int32_t cpNumber = 0;  // index of the point within its object
    vecf2 pos;
    // The point of another object this one is joined to; all three 0 when not joined.
    int32_t joinedToUid = 0;
    int32_t joinedToType = 0;  // ed_objectType_fileId of that object
    int32_t joinedToCpNumber = 0;
    bool isJoined() const { return joinedToUid != 0; }
    void unjoin() { joinedToUid = joinedToType = joinedToCpNumber = 0; }
  };

  // A rail: a cubic curve from p0 (its begin) to p3 (its end).
  struct splineRecord {
    int32_t uid = 0;
    int32_t numSteps = SPLINE_DRAWSTEPS;
    bool isBallSpawner = false;
    int32_t groupId = 0;
    controlPoint cp[SPLINE_POINTS];
  };

  // A switch of kind tag (2 to 6): point 0 is its centre, points 1.. its sides.
  struct switchRecord {
    int32_t tag = ed_fileId_n2;
    int32_t uid = 0;
    float sin = 0, cos = 1;
    controlPoint cp[MAX_SWITCH_POINTS];
    int numPoints() const { return SC_getNumControlPoints(tag); }
  };

  // A portal; rail ends join it by naming its point's uid.
  struct portalRecord {
    int32_t uid = 0;
    int32_t uidOtherPortal = 0;
    float sin = 0, cos = 1;
    controlPoint cp;
  };

  // A record in file order: its tag and its index in the list of its kind.
  struct recordRef {
    int32_t tag;
    int index;
  };

  // Control points of a record kind: 4 for a rail, 5, 4, 7, 7, 3 for the switches n4, n3, n6a,
  // n6b and n2, 1 for a portal; 0 for any other tag.
  static int SC_getNumControlPoints(int tag);
  static bool SC_isSwitchTag(int tag) { return tag >= ed_fileId_n4 && tag <= ed_fileId_n2; }

  explicit ut_levelFile(int version = VERSION_CURRENT) : version_(version) {}

  // Reads a whole level file through G_file. A missing, empty, truncated or unknown-version file,
  // or one with more records of a kind than the bounds above, is refused (false, one log line)
  // and leaves this empty; a record with a bad number (not a number, or outside the bounds) or an
  // id out of range is skipped with a log line, and a join to a switch side the switch's kind does
  // not have is dropped with a log line.
  bool load(const char* name, ut_file::e_PATH path);
  // Writes the records as a level file of this version through G_file (the folder of the name is
  // made when missing). False, with a log line, when it cannot be written.
  bool save(const char* name, ut_file::e_PATH path) const;

  int getVersion() const { return version_; }
  void setVersion(int version) { version_ = version; }
  const std::vector<splineRecord>& getSplines() const { return splines_; }
  const std::vector<switchRecord>& getSwitches() const { return switches_; }
  const std::vector<portalRecord>& getPortals() const { return portals_; }
  const std::vector<recordRef>& getRecordOrder() const { return order_; }
  // How many records (and unknown tags) the last load passed over.
  int getSkippedRecords() const { return skipped_; }
  // The digest of the bytes of the file last loaded: pictures made of a level are kept under it,
  // so that an edited file (or another file of the same name) is never shown another's picture.
  const std::string& getDigest() const { return digest_; }
  // The digest of a file's bytes; empty when there is no such file.
  static std::string SC_digestOf(const char* name, ut_file::e_PATH path);

  // Records are kept, and written, in the order they are added; a switch of a kind that does not
  // exist is refused with a log line.
  void addSpline(const splineRecord& r);
  void addSwitch(const switchRecord& r);
  void addPortal(const portalRecord& r);
  void clear();

  vecf2 backLayerDisp{0, 0};
  vecf2 backLayerZoom{1, 1};

  // The first id the loader may hand out to the halves of split rails: never one that a record
  // uses or names.
  int getFirstFreshUid() const;
  // The portals that form pairs, in file order (records 0 and 1, 2 and 3, ...), as indices into
  // getPortals(). A last portal without partner and a pair of which a portal is named by no
  // rail end are left out, each with a log line.
  std::vector<std::pair<int, int>> getPortalPairs() const;

 private:
  bool read(ut_file& f, const char* name);
  void write(ut_file& f) const;
  void dropBadSideJoins(const char* name);
  void noteUids(const controlPoint& cp);

  int version_;
  std::vector<splineRecord> splines_;
  std::vector<switchRecord> switches_;
  std::vector<portalRecord> portals_;
  std::vector<recordRef> order_;
  int maxUid_ = 0;
  int skipped_ = 0;
  std::string digest_;
};

}  // namespace qvt
