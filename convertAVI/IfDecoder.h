#pragma once

class IfDecoder {};
