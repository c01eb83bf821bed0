# The window-free part of the project file, shared by the program's build and
# the separate fuzzing build.
set(PROJECT_FILE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AppliedRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldEncoding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileLines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HashIndex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectFileFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectOpen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectRead.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadDamage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SectionDigests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkippedRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoredRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StretchCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WrittenRecords.cpp
)
