// SPDX-License-Identifier: GPL-3.0-or-later
// Completion codes of a conversion, sent between the stages and to the front end.
#pragma once

#include <QMetaType>

enum COMPLETE_CODE {
    COMPLETE_SUCCESS = 0,               // conversion finished; output complete
    COMPLETE_LOAD_CANCELED = 1,         // loader: loading stopped by cancel
    COMPLETE_LOAD_FINISHED = 2,         // loader: all of the recording read
    COMPLETE_CANCELED = 3,              // conversion cancelled; output deleted
    COMPLETE_WRITE_FINISHED = 4,        // writer: output written and closed
    COMPLETE_NO_INPUT = 5,              // input file does not exist
    COMPLETE_BAD_INPUT = 6,             // no element data, or a read failed
    COMPLETE_OPEN_INPUT_FAILED = 7,     // input cannot be opened
    COMPLETE_CONVERT_FAILED = 8,        // front end only
    COMPLETE_BAD_OUTPUT_DIR = 9,        // front end only
    COMPLETE_WRITE_FAILED = 10,         // writing a packet (or the finished file) failed
    COMPLETE_BAD_INPUT_DIR = 11,        // front end only
    COMPLETE_OPEN_OUTPUT_FAILED = 12,   // output cannot be created, opened or its header written
    COMPLETE_ALLOC_FAILED = 13,         // a frame or picture cannot be allocated
    COMPLETE_NO_DECODER = 14,           // no decoder for a stream
    COMPLETE_OPEN_DECODER_FAILED = 15,  // a decoder cannot be opened
    COMPLETE_UNUSED_16 = 16,            // passed through, sent by no stage
    COMPLETE_NO_ENCODER = 17,           // no encoder available
    COMPLETE_OPEN_ENCODER_FAILED = 18,  // an encoder cannot be opened
    COMPLETE_NO_ENCODE_STREAM = 19,     // an output stream cannot be created
    COMPLETE_UNUSED_20 = 20,            // passed through, sent by no stage
};
Q_DECLARE_METATYPE(COMPLETE_CODE)

// Registers "COMPLETE_CODE" (and the frame and packet pointers the stages pass) for queued
// connections. Safe to call more than once; the coordinator calls it itself.
void registerConvertMetaTypes();
