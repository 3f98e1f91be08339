#include "unzip_binding.h"

UnzipBinding g_unzipBinding;
