#include "progress/daily/DailyGameManager.h"
