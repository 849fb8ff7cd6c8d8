/*
 * Builds a record from the catalogue, sums its fields for the checksum and works out how far the
 * player has come.
 */
#include "framework/ut_archivData.h"

#include "framework/ha_strings.h"
#include "framework/ut_fileKeys.h"

namespace qvt {

void ut_archivData::copy(const ut_archivData& o) {
  type = o.type;
  state = o.state;
  target = o.target;
  current = o.current;
  listCount = o.listCount;
  listFirstNumber = o.listFirstNumber;
  for (bool& f : listFlags) f = false;
}

ut_archivData ut_archivData::SC_getArchTypeAndInfo(int ea) {
  using C = ut_archivCatalog;
  ut_archivData r(C::SC_getType(ea), C::SC_getListCount(ea), C::SC_getListFirstNumber(ea));
  // The id stays 0 whatever ea is, and copy() does not carry it either, so the owner of the record
  // has to set it.
  r.target = C::SC_getTarget(ea);
  return r;
}

int32_t ut_archivData::getCheckSum() const {
  // The order pairs each field with its weight; moving one would change the sums of records
  // already saved.
  const int32_t fields[] = {listCount, state, type, id, target, current, listFirstNumber};
  // Unsigned, because the products can overflow and signed overflow is undefined.
  uint32_t sum = 0;
  for (int i = 0; i < 7; ++i) sum += uint32_t(ut_fileKeys::ACHIEVEMENT_CHECKSUM_WEIGHTS[i]) * uint32_t(fields[i]);
  return int32_t(sum);
}

int ut_archivData::countFlags() const {
  int n = 0;
  for (int i = 0; i < listCount && i < ut_archivCatalog::MAX_LIST; ++i) n += listFlags[i];
  return n;
}

int ut_archivData::getPercentDone() const {
  if (type == ut_archivCatalog::TYPE_COUNTER) return ha_getPctAsInt(float(target), float(current));
  // Cut off, not rounded: 10 flags of 15 give 66.
  if (isList() && listCount > 0) return int(float(countFlags()) / float(listCount) * 100.0f);
  return 0;
}

}  // namespace qvt
