#pragma once
#include <string>

#include "store/PersistentDictCodec.h"

// A record of the first form, which had only the int, float and text maps.
inline std::string OldFormSave(const std::string& intKey, int value) {
    std::string payload;
    PersistentDictCodec::Writer w(payload);
    w.U8(1);
    w.U32(1);
    w.Text(intKey);
    w.I32(value);
    w.U8(2);
    w.U32(0);
    w.U8(3);
    w.U32(0);
    return PersistentDictCodec::Frame(payload);
}
