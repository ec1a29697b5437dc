#pragma once
// The error raised by bad table data: an unreadable or malformed table file, a cell its column cannot
// read, a duplicate row id or a broken constant reference. It ends the table load in progress.
#include <stdexcept>
#include <string>

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
