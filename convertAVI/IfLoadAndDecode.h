#pragma once

class IfLoadAndDecode {};
