/*
 * Writes trace lines to a stream, flushing after each one.
 */
#include <ostream>

#include "services/trace.h"

namespace services {

void StreamTrace::write(std::string_view line) {
    stream_ << line << std::endl;
}

}  // namespace services
