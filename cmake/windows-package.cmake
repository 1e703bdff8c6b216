# The Windows package: cpack -G ZIP in the build directory makes
# talvo-<version>-win64.zip with talvo.dll, the declaration and drop scripts of both
# faces, the function reference and the DBA's guide (docs/install.md, "Windows").
install(TARGETS talvo LIBRARY DESTINATION . RUNTIME DESTINATION .)
install(FILES ${TALVO_SQL_DIR}/talvo.sql ${TALVO_DROP_SQL} ${TALVO_UDR_SQL} ${TALVO_UDR_DROP_SQL} DESTINATION sql)
install(FILES ${TALVO_REFERENCE} ${CMAKE_SOURCE_DIR}/docs/install.md ${CMAKE_SOURCE_DIR}/docs/behaviour.md
  DESTINATION docs)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME talvo)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
