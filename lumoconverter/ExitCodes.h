// SPDX-License-Identifier: GPL-3.0-or-later
// Exit codes of LumoConverter. The caller shows a fixed text per code, so every condition
// below must map onto the code whose text describes it.
#pragma once

namespace lumoconv {

enum ExitCode {
    ExitSuccess = 0,
    ExitBadInput = 1,          // no source, source path not decodable, missing or unreadable
    ExitBadOutputDir = 2,      // output path not decodable, output folder missing or not a folder
    ExitNoLayoutFile = 3,      // layout.ini next to the program cannot be opened
    ExitOutputDirUnusable = 4, // output folder exists but no file can be created in it
    ExitNoSpaceBefore = 5,     // free space of the output folder below the size estimate
    ExitNoSpaceWriting = 6,    // writing an output failed during the conversion
    ExitConvertFailed = 7,     // bad command line, unknown layout, cancel, decoder/encoder failure
    ExitParseFailed = 8,       // not a recording, no header, no element data, read failure
    ExitBuildFailed = 9,       // output file cannot be created, started or finished
    ExitH261 = 10,             // a stream shown by a chosen layout is H.261
    // Codes after the caller's: it has no text for them, and its form never meets them.
    ExitBadRange = 11,         // --from/--to empty, reversed, or outside the recording
};

}  // namespace lumoconv
