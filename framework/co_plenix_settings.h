#pragma once
// The identifiers the game hands to the outside services, all in one place. The account ids and
// keys are secrets of a store build: they stay empty here (the local stand-ins need none) and
// must never appear in a log line or an analytics event.
namespace qvt::co_plenix_settings {

// Rewarded-video placements configured with the two ad networks.
inline constexpr char CHARTBOOST_PLACEMENT[] = "qelvar_rewarded_charboost_android";
inline constexpr char ADCOLONY_PLACEMENT[] = "qelvar_rewarded_adcolony_android";

inline constexpr char CHARTBOOST_APP_ID[] = "";
inline constexpr char CHARTBOOST_APP_SIGNATURE[] = "";
inline constexpr char ADCOLONY_APP_ID[] = "";
inline constexpr char FLURRY_API_KEY[] = "";

}  // namespace qvt::co_plenix_settings
