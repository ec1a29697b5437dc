#pragma once
// The error raised by bad table data: an unreadable or malformed table file, a cell its column cannot
// read, a duplicate row id or a broken constant reference. It ends the table load in progress.
#include <stdexcept>
#include <string>

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table that could not be read at all. Wherever it was first asked for, the game cannot go on
// without it: code that copes with a bad cell of its own passes this one on.
class TableLoadError : public DataError {
public:
    using DataError::DataError;
};
