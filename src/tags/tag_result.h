#pragma once

// Result codes of the tag readers and the MPEG frame search.
enum TagResult : int {
    ResultOk = 0,
    ResultReadError = 6,   // the file ended before the data that was needed
    ResultNoTag = 9,       // no tag signature
    ResultBadVersion = 10, // tag version not supported
    ResultException = 11,  // an unexpected error, already reported
    ResultNoFrame = 12,    // no MPEG frame found
};
