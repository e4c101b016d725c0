#pragma once

class IfSaveAndEncode {};
