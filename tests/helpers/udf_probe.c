/* A one-line legacy external function that is not talvo's: the engine's own UDF call,
   tried alone before the UDF face's SQL suite (see udf_face_probe.cpp). */
int plusone(const int* n);
int plusone(const int* n) { return *n + 1; }
