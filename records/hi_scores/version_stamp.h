#pragma once
// The program's 4-digit version stamp. It stands in every game log line and is mixed into the
// check values of the overall score and the published codes, so a new value makes the codes of
// older versions differ: change it only with a new release of those formats.

inline constexpr const char* VersionStamp = "0100";
