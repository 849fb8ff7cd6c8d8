/*
 * Loads a level's rails, switches and portals from a tagged binary file, checks them and writes
 * them back. load() clears the object and lets read() parse the shared G_file; a false result
 * clears everything again, so no half-read level remains. Each record is judged twice: whyAbsurd()
 * refuses the whole file, whyBad() drops just the record. Accepted records go into one vector per
 * type, while order_ remembers their sequence for write(). The read and write functions must agree
 * field by field and version by version.
 */
#include "levels/ut_levelFile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/ha_digest.h"
#include "framework/ut_uniqueId.h"
#include "platform/log.h"

namespace qvt {

namespace {

// Rails of files older than group ids take the next value of this counter; it runs for the whole
// program, so rails of different old files never share a group.
int SC_nextOldFileGroupId = 0;

bool finite(const vecf2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Comparisons with NaN are false: a point that is not a number is never within bounds.
bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }
bool within(const vecf2& p, float lo, float hi) { return within(p.x, lo, hi) && within(p.y, lo, hi); }
bool inPlay(const vecf2& p) { return within(p, -ut_levelFile::MAX_COORD, ut_levelFile::MAX_COORD); }

bool uidInRange(int32_t uid) { return uid >= 0 && uid <= ut_levelFile::MAX_UID; }

// The order of the reads is the file format; writeControlPoint() must keep the same order.
void readControlPoint(ut_file& f, ut_levelFile::controlPoint& cp) {
  cp.uid = f.readInt();
  cp.cpNumber = f.readInt();
  cp.pos = f.readPoint_f2();
  cp.joinedToUid = f.readInt();
  cp.joinedToType = f.readInt();
  cp.joinedToCpNumber = f.readInt();
}

void writeControlPoint(ut_file& f, const ut_levelFile::controlPoint& cp) {
  f.writeInt(cp.uid);
  f.writeInt(cp.cpNumber);
  f.writePoint_f2(cp.pos);
  f.writeInt(cp.joinedToUid);
  f.writeInt(cp.joinedToType);
  f.writeInt(cp.joinedToCpNumber);
}

void readSpline(ut_file& f, int version, ut_levelFile::splineRecord& r) {
  r.uid = f.readInt();
  f.readInt();  // the steps a file names are not used: rails are drawn with SPLINE_DRAWSTEPS
  // The short circuit matters: files of the first version hold no such flag, and reading one would
  // shift every later field.
  r.isBallSpawner = version > ut_levelFile::VERSION_FIRST && f.readBool();
  // The counter moves on for each old rail read, even one that is skipped afterwards, so group
  // numbers may have gaps.
  r.groupId = version >= ut_levelFile::VERSION_GROUPS ? f.readInt() : SC_nextOldFileGroupId++;
  for (ut_levelFile::controlPoint& cp : r.cp) readControlPoint(f, cp);
}

void readSwitch(ut_file& f, int tag, ut_levelFile::switchRecord& r) {
  // The tag is set before the points are read, because each switch kind has its own number of
  // them.
  r.tag = tag;
  r.uid = f.readInt();
  r.sin = f.readFloat();
  r.cos = f.readFloat();
  for (int i = 0; i < r.numPoints(); ++i) readControlPoint(f, r.cp[i]);
}

void readPortal(ut_file& f, ut_levelFile::portalRecord& r) {
  r.uid = f.readInt();
  r.uidOtherPortal = f.readInt();
  r.sin = f.readFloat();
  r.cos = f.readFloat();
  readControlPoint(f, r.cp);
}

// Why the points of a record cannot be used, or null when they can.
const char* whyBad(const ut_levelFile::controlPoint* cps, int n) {
  for (int i = 0; i < n; ++i) {
    if (!finite(cps[i].pos)) return "a point that is not a number";
    if (!uidInRange(cps[i].uid) || !uidInRange(cps[i].joinedToUid)) return "an id out of range";
    // The number must fit the record's own point count, so a portal's single point can only be 0.
    // The side number of a join is not judged here but in dropBadSideJoins().
    if (cps[i].cpNumber < 0 || cps[i].cpNumber >= n) return "a point number out of range";
  }
  return nullptr;
}

const char* whyBad(int uid, float sin, float cos) {
  if (!uidInRange(uid)) return "an id out of range";
  return std::isfinite(sin) && std::isfinite(cos) ? nullptr : "an orientation that is not a number";
}

const char* whyBad(const ut_levelFile::splineRecord& r) {
  return uidInRange(r.uid) ? whyBad(r.cp, ut_levelFile::SPLINE_POINTS) : "an id out of range";
}

const char* whyBad(const ut_levelFile::switchRecord& r) {
  const char* why = whyBad(r.uid, r.sin, r.cos);
  return why ? why : whyBad(r.cp, r.numPoints());
}

const char* whyBad(const ut_levelFile::portalRecord& r) {
  const char* why = uidInRange(r.uidOtherPortal) ? whyBad(r.uid, r.sin, r.cos) : "an id out of range";
  return why ? why : whyBad(&r.cp, 1);
}

// Why a record's numbers lie outside the bounds of any sane level, or null when they don't. Not a
// number is left to whyBad: such a record is skipped, one outside the bounds refuses the file.
const char* whyAbsurd(const ut_levelFile::controlPoint* cps, int n) {
  for (int i = 0; i < n; ++i)
    if (finite(cps[i].pos) && !inPlay(cps[i].pos)) return "a point outside the level's bounds";
  return nullptr;
}

const char* whyAbsurd(float sin, float cos) {
  const float m = ut_levelFile::MAX_ORIENT;
  // Each component is only held within the limit; that the two form a unit vector is not checked.
  const bool ok = (!std::isfinite(sin) || within(sin, -m, m)) && (!std::isfinite(cos) || within(cos, -m, m));
  return ok ? nullptr : "an orientation out of range";
}

// Files older than group ids number their rails' groups themselves.
const char* whyAbsurd(const ut_levelFile::splineRecord& r, int version) {
  // Group ids drawn from the counter are exempt, so a long program run cannot make an old file
  // fail on them.
  const bool groupOk = version < ut_levelFile::VERSION_GROUPS || (r.groupId >= 0 && r.groupId <= ut_levelFile::MAX_GROUP_ID);
  if (!groupOk) return "a group id out of range";
  return whyAbsurd(r.cp, ut_levelFile::SPLINE_POINTS);
}

const char* whyAbsurd(const ut_levelFile::switchRecord& r) {
  const char* why = whyAbsurd(r.sin, r.cos);
  return why ? why : whyAbsurd(r.cp, r.numPoints());
}

const char* whyAbsurd(const ut_levelFile::portalRecord& r) {
  const char* why = whyAbsurd(r.sin, r.cos);
  return why ? why : whyAbsurd(&r.cp, 1);
}

}  // namespace

// The counts include point 0, which is not a side: an n4 switch has 5 points, with sides 1 to 4.
// An unknown tag gives 0.
int ut_levelFile::SC_getNumControlPoints(int tag) {
  switch (tag) {
    case ed_fileId_spline: return SPLINE_POINTS;
    case ed_fileId_n4: return 5;
    case ed_fileId_n3: return 4;
    case ed_fileId_n6a: return 7;
    case ed_fileId_n6b: return 7;
    case ed_fileId_n2: return 3;
    case ed_fileId_portal: return 1;
    default: return 0;
  }
}

// Ids that are merely joined to count as well, so a fresh id cannot match a dangling join by
// accident.
void ut_levelFile::noteUids(const controlPoint& cp) { maxUid_ = std::max({maxUid_, cp.uid, cp.joinedToUid}); }

void ut_levelFile::addSpline(const splineRecord& r) {
  maxUid_ = std::max(maxUid_, r.uid);
  for (const controlPoint& cp : r.cp) noteUids(cp);
  // The size before push_back is the index the new record will get, so these two lines must keep
  // their order.
  order_.push_back({ed_fileId_spline, static_cast<int>(splines_.size())});
  splines_.push_back(r);
}

void ut_levelFile::addSwitch(const switchRecord& r) {
  // Tested before anything is changed, so a rejected switch leaves no trace in order_ or maxUid_.
  if (!SC_isSwitchTag(r.tag)) {
    eng::log("level file: a switch of kind %d does not exist, not added", r.tag);
    return;
  }
  maxUid_ = std::max(maxUid_, r.uid);
  for (int i = 0; i < r.numPoints(); ++i) noteUids(r.cp[i]);
  order_.push_back({r.tag, static_cast<int>(switches_.size())});
  switches_.push_back(r);
}

void ut_levelFile::addPortal(const portalRecord& r) {
  maxUid_ = std::max({maxUid_, r.uid, r.uidOtherPortal});
  noteUids(r.cp);
  order_.push_back({ed_fileId_portal, static_cast<int>(portals_.size())});
  portals_.push_back(r);
}

// version_ is not reset here. load() sets it itself, and after a failed load it keeps whatever
// read() found.
void ut_levelFile::clear() {
  splines_.clear();
  switches_.clear();
  portals_.clear();
  order_.clear();
  maxUid_ = 0;
  skipped_ = 0;
  digest_.clear();
  backLayerDisp = {0, 0};
  backLayerZoom = {1, 1};
}

int ut_levelFile::getFirstFreshUid() const { return std::max(FIRST_FRESH_UID, maxUid_ + 1); }

bool ut_levelFile::load(const char* name, ut_file::e_PATH path) {
  clear();
  version_ = VERSION_NO_HEADER;
  if (!G_file) {
    eng::log("level file %s: no file object to read it with", name);
    return false;
  }
  if (!ut_file::SC_checkFileExists(name, path)) {
    eng::log("level file %s: not found", name);
    return false;
  }
  G_file->openCopyInMemory(name, ut_file_mode_readBinary, path);
  const bool ok = read(*G_file, name);
  // The shared file object is closed on success and failure alike, before the digest is taken from
  // the file by name.
  G_file->close();
  if (!ok) clear();
  else digest_ = SC_digestOf(name, path);
  return ok;
}

std::string ut_levelFile::SC_digestOf(const char* name, ut_file::e_PATH path) {
  // A missing file gives an empty string instead of the digest of zero bytes.
  if (!ut_file::SC_checkFileExists(name, path)) return "";
  const std::string bytes = ut_file::SC_getContents(name, path);
  return ha_digestHex(bytes.data(), bytes.size());
}

bool ut_levelFile::read(ut_file& f, const char* name) {
  if (f.getFileSize() == 0) {
    eng::log("level file %s: empty", name);
    return false;
  }
  version_ = f.readDataVersion();
  if (f.hadEndOfFile()) {
    eng::log("level file %s: truncated in its header", name);
    return false;
  }
  if (version_ > VERSION_CURRENT) {
    eng::log("level file %s: unknown data version %d", name, version_);
    return false;
  }
  int unknownTags = 0;
  auto truncated = [&](int tag) {
    if (!f.hadEndOfFile()) return false;
    eng::log("level file %s: truncated in a record of kind %d", name, tag);
    return true;
  };
  auto tooMany = [&](size_t n, int limit, const char* what) {
    // Exactly the limit is still allowed; the first record above it refuses the file.
    if (n <= static_cast<size_t>(limit)) return false;
    eng::log("level file %s: more than %d %s, refused", name, limit, what);
    return true;
  };
  auto absurd = [&](int tag, const char* why) {
    if (why) eng::log("level file %s: a record of kind %d has %s, refused", name, tag, why);
    return why != nullptr;
  };
  auto skipped = [&](int tag, const char* why) {
    if (!why) return false;
    eng::log("level file %s: record of kind %d skipped, it has %s", name, tag, why);
    ++skipped_;
    return true;
  };
  // The loop ends at the end tag or at the end of the file, so a missing end tag alone is not an
  // error here.
  for (int tag = 0; tag != ed_fileId_end && !f.isEOF();) {
    tag = f.readInt();
    if (truncated(tag)) return false;
    if (tag == ed_fileId_spline) {
      splineRecord r;
      readSpline(f, version_, r);
      // Truncation is tested first, since fields read past the end mean nothing. Then come the
      // bounds that refuse the file, and last the faults that cost only this record.
      if (truncated(tag) || absurd(tag, whyAbsurd(r, version_))) return false;
      if (!skipped(tag, whyBad(r))) addSpline(r);
    } else if (SC_isSwitchTag(tag)) {
      switchRecord r;
      readSwitch(f, tag, r);
      if (truncated(tag) || absurd(tag, whyAbsurd(r))) return false;
      if (!skipped(tag, whyBad(r))) addSwitch(r);
    } else if (tag == ed_fileId_portal) {
      portalRecord r;
      readPortal(f, r);
      if (truncated(tag) || absurd(tag, whyAbsurd(r))) return false;
      if (!skipped(tag, whyBad(r))) addPortal(r);
    } else if (tag != ed_fileId_end) {
      ++unknownTags;  // a tag without body: reading goes on with the next int
    }
    // Checked after each record, so an oversized file stops at one record too many instead of
    // filling memory.
    if (tooMany(splines_.size(), MAX_RAILS, "rails") || tooMany(switches_.size(), MAX_SWITCHES, "switches") ||
        tooMany(portals_.size(), MAX_PORTALS, "portals"))
      return false;
  }
  if (unknownTags > 0) eng::log("level file %s: %d unknown record tags skipped", name, unknownTags);
  skipped_ += unknownTags;

  // The placement follows the end tag, which is why it is read after the loop.
  if (version_ >= VERSION_BACKLAYER) {
    const vecf2 disp = f.readPoint_f2();
    const vecf2 zoom = f.readPoint_f2();
    if (f.hadEndOfFile()) {
      eng::log("level file %s: truncated before the background layer", name);
      return false;
    }
    // NaN fails these comparisons, so no separate test is needed. Displacement and zoom are taken
    // together or not at all; otherwise the defaults from clear() stay.
    if (inPlay(disp) && within(zoom, MIN_ZOOM, MAX_ZOOM)) {
      backLayerDisp = disp;
      backLayerZoom = zoom;
    } else {
      eng::log("level file %s: background layer placement is not a number or out of range, the default is used",
               name);
    }
  }

  // Ids are reserved only once the whole file has been accepted, so a refused file uses up none in
  // the program-wide register. Ids named only by a join are not reserved.
  for (const splineRecord& r : splines_) {
    ut_uniqueId::setIdAlreadyUsed(r.uid);
    for (const controlPoint& cp : r.cp) ut_uniqueId::setIdAlreadyUsed(cp.uid);
  }
  for (const switchRecord& r : switches_) {
    ut_uniqueId::setIdAlreadyUsed(r.uid);
    for (int i = 0; i < r.numPoints(); ++i) ut_uniqueId::setIdAlreadyUsed(r.cp[i].uid);
  }
  for (const portalRecord& r : portals_) {
    ut_uniqueId::setIdAlreadyUsed(r.uid);
    ut_uniqueId::setIdAlreadyUsed(r.cp.uid);
  }
  // This has to wait until all records are in, because a rail may stand in the file before the
  // switch it is joined to.
  dropBadSideJoins(name);
  return true;
}

// A point joined to a switch side names the side by number; a number the switch's kind does not
// have would make the loader reach past the switch's sides, so such a join is dropped.
void ut_levelFile::dropBadSideJoins(const char* name) {
  auto check = [&](controlPoint& cp) {
    if (!cp.isJoined()) return;
    for (const switchRecord& sw : switches_) {
      // Starts at 1 because point 0 is no side; a join to its id is left as it is.
      for (int side = 1; side < sw.numPoints(); ++side) {
        if (sw.cp[side].uid != cp.joinedToUid) continue;
        // The number only has to exist on that switch; it need not be the side whose id matched. A
        // switch with 4 points accepts 1 to 3, so a join to side 4 is dropped.
        if (cp.joinedToCpNumber >= 1 && cp.joinedToCpNumber < sw.numPoints()) return;
        eng::log("level file %s: point %d joined to side %d of a switch of kind %d, join dropped", name,
                 cp.uid, cp.joinedToCpNumber, sw.tag);
        cp.unjoin();
        return;
      }
    }
  };
  for (splineRecord& r : splines_) {
    for (controlPoint& cp : r.cp) check(cp);
  }
  for (switchRecord& r : switches_) {
    for (int i = 0; i < r.numPoints(); ++i) check(r.cp[i]);
  }
  for (portalRecord& r : portals_) check(r.cp);
}

bool ut_levelFile::save(const char* name, ut_file::e_PATH path) const {
  // Refused before the file is opened, so a version that cannot be written does not cost an
  // existing file its contents.
  if (version_ != VERSION_NO_HEADER && (version_ < VERSION_FIRST || version_ > VERSION_CURRENT)) {
    eng::log("level file %s: cannot write data version %d", name, version_);
    return false;
  }
  if (!G_file) {
    eng::log("level file %s: no file object to write it with", name);
    return false;
  }
  // Without a slash find_last_of() returns npos, and adding 1 wraps to 0, giving an empty folder.
  // The name "a/b" gives "a/".
  const std::string folder = std::string(name).substr(0, std::string(name).find_last_of('/') + 1);
  if (!folder.empty() && !ut_file::SC_checkDirectoryExists(folder.c_str(), path)) {
    ut_file::SC_makeDirectory(folder.c_str(), path);
  }
  if (!G_file->open(name, ut_file_mode_writeBinary, path)) {
    eng::log("level file %s: cannot be opened for writing", name);
    return false;
  }
  write(*G_file);
  // write() returns no result, so the value of close() decides whether the save succeeded.
  if (!G_file->close()) {
    eng::log("level file %s: could not be written", name);
    return false;
  }
  return true;
}

void ut_levelFile::write(ut_file& f) const {
  if (version_ != VERSION_NO_HEADER) f.writeDataVersion(version_);
  // Following order_ keeps the different kinds interleaved as they were read or added, instead of
  // grouping them by type.
  for (const recordRef& ref : order_) {
    f.writeInt(ref.tag);
    if (ref.tag == ed_fileId_spline) {
      const splineRecord& r = splines_[ref.index];
      f.writeInt(r.uid);
      // After a load this is the record's own value, not the file's, because readSpline() discards
      // the number it reads.
      f.writeInt(r.numSteps);
      // These two version conditions must match those in readSpline(), or the file could not be
      // read back.
      if (version_ > VERSION_FIRST) f.writeBool(r.isBallSpawner);
      if (version_ >= VERSION_GROUPS) f.writeInt(r.groupId);
      for (const controlPoint& cp : r.cp) writeControlPoint(f, cp);
    } else if (ref.tag == ed_fileId_portal) {
      const portalRecord& r = portals_[ref.index];
      f.writeInt(r.uid);
      f.writeInt(r.uidOtherPortal);
      f.writeFloat(r.sin);
      f.writeFloat(r.cos);
      writeControlPoint(f, r.cp);
    } else {
      const switchRecord& r = switches_[ref.index];
      f.writeInt(r.uid);
      f.writeFloat(r.sin);
      f.writeFloat(r.cos);
      for (int i = 0; i < r.numPoints(); ++i) writeControlPoint(f, r.cp[i]);
    }
  }
  f.writeInt(ed_fileId_end);
  if (version_ >= VERSION_BACKLAYER) {
    f.writePoint_f2(backLayerDisp);
    f.writePoint_f2(backLayerZoom);
  }
}

std::vector<std::pair<int, int>> ut_levelFile::getPortalPairs() const {
  auto namedByRail = [&](const portalRecord& p) {
    // An id of 0 never counts; otherwise any rail end whose joinedToUid is 0 would seem to lead
    // into the portal.
    if (p.cp.uid == 0) return false;
    for (const splineRecord& s : splines_) {
      if (s.cp[0].joinedToUid == p.cp.uid || s.cp[SPLINE_POINTS - 1].joinedToUid == p.cp.uid) return true;
    }
    return false;
  };
  std::vector<std::pair<int, int>> pairs;
  const int n = static_cast<int>(portals_.size());
  // Partners are neighbours in file order; uidOtherPortal is not consulted. Five portals give the
  // candidates (0, 1) and (2, 3), and the last is left out. A rejected pair does not shift the
  // pairing of those after it.
  for (int i = 0; i + 1 < n; i += 2) {
    if (namedByRail(portals_[i]) && namedByRail(portals_[i + 1])) {
      pairs.emplace_back(i, i + 1);
    } else {
      eng::log("level file: portals %d and %d left out, a rail end must lead into each", portals_[i].uid,
               portals_[i + 1].uid);
    }
  }
  if (n % 2 == 1) eng::log("level file: portal %d left out, it has no partner", portals_[n - 1].uid);
  return pairs;
}

}  // namespace qvt
