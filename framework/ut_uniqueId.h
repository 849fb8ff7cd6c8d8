#pragma once
// The id counter of sounds and editor objects. Users take new ids from lastUid; ids read from a
// level file are marked so that they are never handed out again.
namespace qvt {

class ut_uniqueId {
 public:
  static void setIdAlreadyUsed(int id);

  // The last id handed out (or marked used); only grows.
  static int lastUid;
};

}  // namespace qvt
