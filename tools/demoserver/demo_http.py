#!/usr/bin/env python3
"""The demo's web side on 127.0.0.1: files of a folder (the version files and packages of the
resource host) and answers chosen by path and query (the server API: version check, server list,
game-state query), written in a JSON route table.

    demo_http.py [--port N] [--port-file FILE] [--root DIR] [--routes FILE] [--var NAME=VALUE ...]

Prints "demo http listening on 127.0.0.1:PORT" first (port 0 takes a free one; --port-file also
writes the port to a file), then one line per request. It runs until SIGINT or SIGTERM.

A route table is a JSON list of objects:
    {"path": "/api", "query": {"op": "serverlist"}, "status": 200,
     "type": "application/json", "body": {...} or "text"}
The first route whose path is the request's path and whose query values all appear in the
request answers; "{NAME}" in a body becomes the value of --var NAME=VALUE. Values of parameters
that carry secrets (key, sign, salt, randnum, token, password) are not written to the log.
"""

import argparse
import http.server
import json
import os
import signal
import sys
import urllib.parse

SECRET_PARAMETERS = {"key", "sign", "salt", "randnum", "token", "password", "pwd", "signature"}


def logged_target(target):
    """The request target with the values of secret parameters replaced by '*'."""
    parts = urllib.parse.urlsplit(target)
    pairs = urllib.parse.parse_qsl(parts.query, keep_blank_values=True)
    shown = "&".join(f"{name}={'*' if name.lower() in SECRET_PARAMETERS else value}" for name, value in pairs)
    return parts.path + ("?" + shown if shown else "")


def load_routes(path, variables):
    if not path:
        return []
    with open(path, encoding="utf-8") as f:
        routes = json.load(f)
    if not isinstance(routes, list):
        raise ValueError(f"{path}: the route table must be a JSON list")
    for route in routes:
        body = route.get("body", "")
        text = body if isinstance(body, str) else json.dumps(body, ensure_ascii=False)
        for name, value in variables.items():
            text = text.replace("{" + name + "}", value)
        route["_bytes"] = text.encode("utf-8")
    return routes


def make_handler(root, routes):
    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "demo-http"

        def log_message(self, fmt, *args):
            pass

        def answer(self, status, content_type, body):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)
            print(f"demo http: {self.command} {logged_target(self.path)} -> {status} ({len(body)} bytes)", flush=True)

        def find_route(self, path, query):
            for route in routes:
                if route.get("path") != path:
                    continue
                wanted = route.get("query", {})
                if all(str(value) in query.get(name, []) for name, value in wanted.items()):
                    return route
            return None

        def do_GET(self):
            parts = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(parts.query, keep_blank_values=True)
            if self.command == "POST":
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(min(length, 1 << 20)).decode("utf-8", "replace")
                for name, values in urllib.parse.parse_qs(body, keep_blank_values=True).items():
                    query.setdefault(name, []).extend(values)
            path = urllib.parse.unquote(parts.path)
            route = self.find_route(path, query)
            if route is not None:
                return self.answer(int(route.get("status", 200)), route.get("type", "application/json"),
                                   route["_bytes"])
            if root:
                # Only files inside the root folder are served.
                full = os.path.realpath(os.path.join(root, path.lstrip("/")))
                if full.startswith(os.path.realpath(root) + os.sep) and os.path.isfile(full):
                    with open(full, "rb") as f:
                        return self.answer(200, "application/octet-stream", f.read())
            self.answer(404, "text/plain", b"not found")

        do_POST = do_GET
        do_HEAD = do_GET

    return Handler


def stop(*_):
    raise KeyboardInterrupt


def main():
    parser = argparse.ArgumentParser(description="The demo's web side on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--port-file")
    parser.add_argument("--root")
    parser.add_argument("--routes")
    parser.add_argument("--var", action="append", default=[])
    args = parser.parse_args()
    variables = {}
    for item in args.var:
        name, _, value = item.partition("=")
        variables[name] = value
    try:
        routes = load_routes(args.routes, variables)
    except (OSError, ValueError) as error:
        print(f"demo http: {error}", file=sys.stderr)
        return 2
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(args.root, routes))
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write(f"{port}\n")
        os.replace(args.port_file + ".tmp", args.port_file)
    print(f"demo http listening on 127.0.0.1:{port}", flush=True)
    signal.signal(signal.SIGTERM, stop)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
