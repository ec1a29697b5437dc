/*
 * Gives a logger fixed-colour shorthands that forward the object unchanged to L::Log, which alone
 * decides whether and where to write.
 */
#pragma once
// The coloured shorthands shared by the loggers: each passes its colour to L::Log.
#include "core/TextOf.h"

// L is the deriving class itself, still incomplete at that point; this works because L::Log is
// resolved only when a shorthand is instantiated.
template <class L>
class LogColours {
public:
    template <class T>
    static void LogCyan(const T& obj) {
        L::Log(obj, "cyan");
    }
    template <class T>
    static void LogOrange(const T& obj) {
        L::Log(obj, "orange");
    }
    template <class T>
    static void LogGreen(const T& obj) {
        L::Log(obj, "green");
    }
    template <class T>
    static void LogMag(const T& obj) {
        L::Log(obj, "#FF1CAE");
    }
    template <class T>
    static void LogLG(const T& obj) {
        L::Log(obj, "#C0FF3E");
    }
    template <class T>
    static void LogDB(const T& obj) {
        L::Log(obj, "#00008B");
    }
};
