tavrin_fuzzer(rcf_reader ${CMAKE_CURRENT_SOURCE_DIR}/rcf_reader.cpp tavrin_animator_project)
