// The version of an exchange file, read once for every reader: from the DTD
// file its DOCTYPE names and the root's DTD_version attribute together.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

struct ExchangeVersion {
  int code = 0;         // the format code its reader takes; 0: no exchange file
  bool bed110 = false;  // a file of version 1.10 (code kFormatBedOther)
  std::string note;     // how the version was read, where the two did not say the same; "" else
};

// The version of an exchange file from its DOCTYPE and root element, whatever
// the file's layout; code 0 when the text does not begin like one. The DTD is
// what the file is written against: where it and the attribute disagree, or
// the attribute is missing, empty or written otherwise (" 3.00 ", "3.0"), the
// file is read as the version of its DTD, and note says so. Without a DTD of
// a known version the attribute tells, by its text or its number; one of no
// known version gives the code of a version not known (kFormatBedOther).
ExchangeVersion ReadExchangeVersion(std::string_view bytes);

}  // namespace borlex
