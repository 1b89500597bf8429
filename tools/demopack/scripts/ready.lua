-- The last module: every function the native code calls is defined by now.
print("demo scripts started")
