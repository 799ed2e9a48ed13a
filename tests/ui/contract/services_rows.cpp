/*
 * Gives rows for three service controls, none with children. The haptic one lists no properties,
 * so only its mount is checked.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> servicesRows() {
  return {
      {"filepicker", R"("dialogtitle":"Open")", {}, {"allowedextensions", "fileType", "allowMultiple", "upload"}, {}},
      {"hapticfeedback", "", {}, {}, {}},
      {"shakedetector", "",
       {},
       {"minimumshakecount", "shakeSlopTimeMs", "shakeCountResetTimeMs", "shakeThresholdGravity"},
       {}},
  };
}

}  // namespace dorvo::contract
