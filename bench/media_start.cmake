# The bare playbin is the media objects' baseline here.
pkg_check_modules(TAVRIN_BENCH_GST REQUIRED IMPORTED_TARGET gstreamer-1.0)
tavrin_benchmark(media_start LIBS tavrin_runtime_media PkgConfig::TAVRIN_BENCH_GST)
