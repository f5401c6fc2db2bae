#include "economy/InspectionRack.h"
