#pragma once

class IfCodec {};
