#include "app/shipped_files.h"
