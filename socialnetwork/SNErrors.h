// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Result codes of the library. Every failure is negative as an int.
enum SNErrorCode : int {
    SN_OK = 0,
    SN_ERR_UNSUPPORTED_SERVICE = int(0xE0010000u), // service number not served (set by the program)
    SN_ERR_NOT_SUPPORTED = int(0xE0010001u),       // operation not offered by this service
    SN_ERR_BAD_ARGUMENT = int(0xE0010002u),        // missing or unreadable file, bad account
    SN_ERR_NOT_STARTED = int(0xE0010003u),         // manager not started or already cleaned up
    SN_ERR_NETWORK = int(0xE0020000u),             // network error (after retries)
    SN_ERR_TIMEOUT = int(0xE0020004u),             // connection time-out
    SN_ERR_NO_CLIENT = int(0xE0030001u),           // client identifier not configured
    SN_ERR_PROFILE = int(0xE0030003u),             // authorisation refused, revoked or missing
    SN_ERR_CANCELLED = int(0xE0040000u),           // job cancelled
    SN_ERR_SERVICE = int(0xE0050000u),             // the service refused the request
    SN_ERR_QUOTA = int(0xE0050001u),               // the account's quota or storage is used up
    SN_ERR_RATE_LIMIT = int(0xE0050002u),          // too many requests, still refused after the retries
    SN_ERR_REDIRECT = int(0xE0050003u)             // an authorised request was sent on to another site
};
